#include "domain/order/PaymentLocation.h"

#include "core/WebAddress.h"
#include "transport/ApiNames.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// How close a match is: the length of the text that it found; the longer text is the closer match.
constexpr int kNoMatch = -1;

bool hasSameOrigin(const QUrl &a, const QUrl &b)
{
    return !a.host().isEmpty() && WebAddress::originOf(a) == WebAddress::originOf(b);
}

/// A location as written, and where in it a found text counts.
class Written {
public:
    explicit Written(QString text) : m_text(std::move(text))
    {
        m_fragment = m_text.indexOf('#');
        if (m_fragment < 0)
            m_fragment = int(m_text.size());
        m_query = m_text.indexOf('?');
        if (m_query < 0 || m_query > m_fragment)
            m_query = m_fragment;
    }

    /// Where the text first stands in the location's own parts; -1 where it does not.
    int find(const QString &wanted) const
    {
        if (wanted.isEmpty())
            return -1;
        for (int at = int(m_text.indexOf(wanted)); at >= 0; at = int(m_text.indexOf(wanted, at + 1))) {
            if (isOwn(at))
                return at;
        }
        return -1;
    }

    int match(const QString &wanted) const { return find(wanted) < 0 ? kNoMatch : int(wanted.size()); }

    const QString &text() const { return m_text; }

private:
    // Within the query, a text that starts after its item's "=" lies in the value, and so does the fragment: there the
    // bank's form carries its return addresses, and counted there, opening the form would show the order as paid or
    // as failed.
    bool isOwn(int at) const
    {
        if (at <= m_query)
            return true;
        if (at >= m_fragment)
            return false;
        const int itemStart = int(m_text.lastIndexOf('&', at - 1));
        const int valueStart = int(m_text.indexOf('=', std::max(itemStart, m_query) + 1));
        return valueStart < 0 || valueStart >= at;
    }

    QString m_text;
    int m_query = 0;
    int m_fragment = 0;
};

// "…?method=Success&service=AlfaBankService" or "…/PayResult/?success"
int matchMarkers(const Written &location, const QString &method)
{
    const int methodMatch = location.match("method=" + method);
    for (const QString &service : {ApiService::ALFABANK, ApiService::SBERBANK}) {
        const int serviceMatch = location.match("service=" + service);
        if (methodMatch != kNoMatch && serviceMatch != kNoMatch)
            return methodMatch + serviceMatch;
    }

    const QString result = "PayResult/?" + method.toLower();
    const int at = location.find(result);
    if (at < 0)
        return kNoMatch;
    // "success=0" or "success=false" tells of a failure: taken as a success, it would show a failure as paid.
    static const QRegularExpression refusal("^=(0|false)([&#]|$)");
    const bool isRefused = method == "Success" && refusal.match(location.text().mid(at + result.size())).hasMatch();
    return isRefused ? kNoMatch : int(result.size());
}

bool isBankErrorPage(const Written &location)
{
    return location.find("/errors_ru.html") >= 0 && location.find("error=payment.errors") >= 0;
}

} // namespace

PaymentLocation::PaymentLocation(const PaymentForm &form, const QUrl &api) : m_form(form), m_api(api) {}

PaymentLocation::Verdict PaymentLocation::verdictOf(const QUrl &location) const
{
    const auto successIn = [this](const Written &written) {
        return std::max(written.match(m_form.successUrl), matchMarkers(written, "Success"));
    };
    const Written written(location.toString(QUrl::FullyEncoded));
    const int success = successIn(written);
    const int failure = std::max(written.match(m_form.failUrl), matchMarkers(written, "Fail"));
    // Where both match, the closer match tells. A success address within the fail one would show a failure as paid.
    if (failure > success)
        return Verdict::Failed;
    if (success == kNoMatch)
        return isBankErrorPage(written) ? Verdict::BankError : Verdict::None;
    // A success address may be so general that the form matches it too. Nobody has paid by opening the form.
    const bool isStillForm = written.find(m_form.formUrl) >= 0 && successIn(Written(m_form.formUrl)) >= success;
    if (isStillForm && m_form.formUrl != m_form.successUrl)
        return Verdict::None;
    // As close to both, or still on the form, it could be either; counted as paid it could show a failure as paid.
    // The server's payment state then decides.
    if (success == failure || isStillForm)
        return Verdict::Undecided;
    // A page of any other host could carry the success address or the bank's success markers in its own address, and
    // be taken for a paid order.
    return isTrusted(location) ? Verdict::Paid : Verdict::None;
}

bool PaymentLocation::isTrusted(const QUrl &location) const
{
    return std::ranges::any_of(std::array{m_api, QUrl(m_form.formUrl), QUrl(m_form.successUrl), QUrl(m_form.failUrl)},
                               [&](const QUrl &known) { return hasSameOrigin(location, known); });
}
