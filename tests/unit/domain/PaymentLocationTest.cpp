/*
 * Checks how an address reached during a card payment is judged: paid, failed, bank error,
 * undecided or none of these. A table of addresses is run through one matcher, built from the
 * payment form's own address, its success and failure addresses and the address of the API. The
 * tests go from the addresses given with the form, through conflicts between them, to fixed
 * markers that are recognised when the form gives no such addresses.
 */
#include "domain/order/PaymentLocation.h"

#include <gtest/gtest.h>

namespace {

using enum PaymentLocation::Verdict;

struct Case {
    const char *location;
    PaymentLocation::Verdict verdict;
};

void expectVerdicts(const PaymentForm &form, std::initializer_list<Case> cases)
{
    // The API address given here makes api.test a known origin in the tables, next to the origin
    // of the form.
    const PaymentLocation matcher(form, QUrl("https://api.test/api/"));
    for (const Case &each : cases)
        EXPECT_EQ(matcher.verdictOf(QUrl(each.location)), each.verdict) << each.location;
}

TEST(PaymentLocation, TheGivenAddressesMatchAsWrittenOutsideTheValuesAndFragment)
{
    // A given address matches as the beginning of the location, so further items or a fragment may
    // follow and order=77 matches too. The same text inside a value or a fragment does not count,
    // which is why the form, whose back value holds the success address, is None. Another order of
    // items, an added slash, or a different scheme, port or letter case in the path breaks the
    // match. In the last row shop.test is a user name and evil.test the host.
    expectVerdicts({"https://bank.test/form?back=https://shop.test/ok?order=7", "https://shop.test/ok?order=7",
                    "https://shop.test/no?order=7"},
                   {
                       {"https://shop.test/ok?order=7", Paid},
                       {"https://shop.test/ok?order=7&lang=ru#top", Paid},
                       {"https://shop.test/ok?order=77", Paid},
                       {"https://shop.test/no?order=7&reason=funds", Failed},
                       {"https://shop.test/no?order=7&next=https://shop.test/ok?order=7", Failed},
                       {"https://bank.test/form?back=https://shop.test/ok?order=7", None},
                       {"https://bank.test/3ds?step=2&back=https://shop.test/ok?order=7", None},
                       {"https://bank.test/3ds#https://shop.test/ok?order=7", None},
                       {"https://shop.test/ok?lang=ru&order=7", None},
                       {"https://SHOP.test:443/ok/?order=7", None},
                       {"https://shop.test/ok/?order=7", None},
                       {"https://shop.test/ok", None},
                       {"https://shop.test/okay?order=7", None},
                       {"https://shop.test/OK?order=7", None},
                       {"http://shop.test/ok?order=7", None},
                       {"https://shop.test:8443/ok?order=7", None},
                       {"https://shop.test.evil.test/ok?order=7", None},
                       {"https://shop.test@evil.test/ok?order=7", None},
                   });
}

TEST(PaymentLocation, TheMoreSpecificMatchWins)
{
    // The success address is the beginning of the other two, so the longest match decides:
    // failed=1 gives Failed and form=1 gives None. A failure marker in the items also outweighs
    // the short success address.
    expectVerdicts({"https://shop.test/pay?form=1", "https://shop.test/pay", "https://shop.test/pay?failed=1"},
                   {
                       {"https://shop.test/pay?id=3", Paid},
                       {"https://shop.test/pay?failed=1", Failed},
                       {"https://shop.test/pay?method=Fail&service=SberbankService", Failed},
                       {"https://shop.test/pay?form=1", None},
                       {"https://shop.test/pay?form=1&step=2#card", None},
                   });
    // A fragment that belongs to the given address does count: here it is the only thing that
    // tells success from failure.
    expectVerdicts({"https://bank.test/", "https://shop.test/#/ok", "https://shop.test/#/no"},
                   {{"https://shop.test/#/ok", Paid}, {"https://shop.test/#/no", Failed}, {"https://shop.test", None}});
    // With one address for both outcomes there is nothing to choose by, and the verdict says so
    // instead of preferring either.
    expectVerdicts({"https://bank.test/", "https://shop.test/done", "https://shop.test/done"},
                   {{"https://shop.test/done", Undecided}});
}

TEST(PaymentLocation, TheFixedMarkersCountOnlyInTheOwnPathAndItemsOfAKnownOrigin)
{
    // Success needs the origin of the API or of the form, while the markers for failure and bank
    // errors are accepted from evil.test as well. The method needs a service beside it, in either
    // order and with exact letter case. After PayResult/, success may stand bare or as 1, but not
    // as 0 or false, and the slash before the question mark is required.
    expectVerdicts({.formUrl = "https://bank.test/form"},
                   {
                       {"https://api.test/api/?service=AlfaBankService&method=Success", Paid},
                       {"https://bank.test/?method=Success&service=SberbankService", Paid},
                       {"https://api.test/api/?method=Fail&service=SberbankService", Failed},
                       {"https://api.test/x/PayResult/?success", Paid},
                       {"https://api.test/x/PayResult/?success=1", Paid},
                       {"https://api.test/x/PayResult?success", None},
                       {"https://api.test/PayResult/?fail&id=3", Failed},
                       {"https://bank.test/m/errors_ru.html?error=payment.errors.expired", BankError},
                       {"https://bank.test/form", None},
                       {"about:blank", None},
                       {"https://api.test/api/?method=Success", None},
                       {"https://api.test/PayResult/?success=false", None},
                       {"https://api.test/PayResult/?success=0&id=3", None},
                       {"https://api.test/api/?method=success&service=AlfaBankService", None},
                       {"https://bank.test/m/errors_ru.html", None},
                       {"https://bank.test/form?to=https://api.test/PayResult/?success", None},
                       {"https://bank.test/form?to=%3Fmethod%3DSuccess%26service%3DAlfaBankService", None},
                       {"https://evil.test/?method=Success&service=AlfaBankService", None},
                       {"https://evil.test/?method=Fail&service=AlfaBankService", Failed},
                       {"https://evil.test/errors_ru.html?error=payment.errors", BankError},
                   });
}

} // namespace
