#include "domain/order/PaymentLocation.h"

#include "core/WebAddress.h"
#include "transport/ApiNames.h"

#include <QUrlQuery>

namespace {

// How specific a match is: the number of details beside origin and path that it rests on.
constexpr int kNoMatch = -1;

bool hasSameOrigin(const QUrl &a, const QUrl &b)
{
    return !a.host().isEmpty() && WebAddress::originOf(a) == WebAddress::originOf(b);
}

QString pathOf(const QUrl &url)
{
    const QString path = url.adjusted(QUrl::NormalizePathSegments).path();
    return path.endsWith('/') ? path.chopped(1) : path;
}

QList<std::pair<QString, QString>> itemsOf(const QUrl &url)
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

int matchAddress(const QUrl &location, const QUrl &address)
{
    const auto present = itemsOf(location);
    const auto wanted = itemsOf(address);
    const bool needsFragment = !address.fragment().isEmpty();
    const bool matches = hasSameOrigin(location, address) && pathOf(location) == pathOf(address) &&
                         std::ranges::all_of(wanted, [&](const auto &item) { return present.contains(item); }) &&
                         (!needsFragment || location.fragment() == address.fragment());
    return matches ? int(wanted.size()) + needsFragment : kNoMatch;
}

// "…?method=Success&service=AlfaBankService" or "…/PayResult/?success"
int matchMarkers(const QUrl &location, const QString &method)
{
    const QUrlQuery query(location);
    const QString service = query.queryItemValue("service");
    if (query.queryItemValue("method") == method &&
        (service == ApiService::ALFABANK || service == ApiService::SBERBANK))
        return 2;

    const QString flag = method.toLower();
    // "success=0" or "success=false" tells of a failure: taken as a success, it would show a failure as paid.
    const bool isRaised = query.hasQueryItem(flag) && !QStringList{"0", "false"}.contains(query.queryItemValue(flag));
    return isRaised && pathOf(location).endsWith("/PayResult") ? 1 : kNoMatch;
}

bool isBankErrorPage(const QUrl &location)
{
    return pathOf(location).endsWith("/errors_ru.html") &&
           QUrlQuery(location).queryItemValue("error").startsWith("payment.errors");
}

} // namespace

PaymentLocation::PaymentLocation(const PaymentForm &form, const QUrl &api)
    : m_form(form.formUrl), m_success(form.successUrl), m_fail(form.failUrl), m_api(api)
{
}

PaymentLocation::Verdict PaymentLocation::verdictOf(const QUrl &location) const
{
    if (!isTrusted(location))
        return Verdict::None;

    const int success = std::max(matchAddress(location, m_success), matchMarkers(location, "Success"));
    const int failure = std::max(matchAddress(location, m_fail), matchMarkers(location, "Fail"));
    // Where both match, the closer match tells. A fail address within the success one would show a failure as paid.
    if (failure > success)
        return Verdict::Failed;
    if (success == kNoMatch)
        return isBankErrorPage(location) ? Verdict::BankError : Verdict::None;
    // A success address may be so general that the form matches it too. Nobody has paid by opening the form.
    const bool isStillForm = location == m_form ||
                             (matchAddress(location, m_form) != kNoMatch && matchAddress(m_form, m_success) >= success);
    if (isStillForm && m_form != m_success)
        return Verdict::None;
    // As close to both, or still on the form, it could be either; counted as paid it could show a failure as paid.
    // The server's payment state then decides.
    return success > failure && !isStillForm ? Verdict::Paid : Verdict::Undecided;
}

// A page of any other host could carry the success address in its own address and be taken for a paid order.
bool PaymentLocation::isTrusted(const QUrl &location) const
{
    return std::ranges::any_of(std::array{m_api, m_form, m_success, m_fail},
                               [&](const QUrl &known) { return hasSameOrigin(location, known); });
}
