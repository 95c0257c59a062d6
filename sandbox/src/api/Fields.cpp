/*
 * Walks through a request's JSON and throws a Violation at the first value that breaks a rule.
 * Each step down extends the path, so a message can begin with "request.data.owner.id must". Only
 * pointers into the JSON are kept, so the parsed document must outlive them.
 */
#include "api/Fields.h"

#include "support/Text.h"

Fields Fields::operator[](const std::string &key) const
{
    expect(has(key), "have the member \"" + key + "\"");
    return {m_value->at(key), m_path + "." + key};
}

std::vector<Fields> Fields::list() const
{
    expect(m_value->is_array(), "be a list");
    std::vector<Fields> entries;
    for (const Json &entry : *m_value)
        entries.emplace_back(entry, m_path + "[" + std::to_string(entries.size()) + "]");
    return entries;
}

std::string Fields::text() const
{
    expect(m_value->is_string(), "be a text");
    return textOf(*m_value);
}

bool Fields::flag() const
{
    expect(m_value->is_boolean(), "be true or false");
    return m_value->get<bool>();
}

double Fields::number() const
{
    expect(m_value->is_number(), "be a number");
    return m_value->get<double>();
}

int Fields::integer() const
{
    // An int cannot equal 2.5 or 3000000000, so fractions and numbers beyond its range are refused
    // alike.
    expect(number() == intOf(*m_value), "be a whole number");
    return intOf(*m_value);
}

int Fields::id() const
{
    if (!m_value->is_string())
        return integer();
    expect(!text().empty() && digitsOf(text()) == text(), "be an id");
    return intOf(*m_value);
}

std::string Fields::phone() const
{
    const std::string digits = digitsOf(text());
    // "+49 30" yields the digits 4930 and fails, as "+4930" is another text. A bare "+" passes
    // with no digits, so callers check the length.
    expect(text() == "+" + digits, "be \"+\" and digits");
    return digits;
}

std::string Fields::time(bool mayBeEmpty) const
{
    expect((mayBeEmpty && text().empty()) || parseWireTime(text()), "be a time like \"2024-03-09 18:05:00\"");
    return text();
}

void Fields::expectTexts(std::initializer_list<const char *> keys) const
{
    for (const char *key : keys)
        (*this)[key].text();
}

void Fields::expect(bool condition, const std::string &what) const
{
    if (!condition)
        throw Violation(m_path + " must " + what);
}
