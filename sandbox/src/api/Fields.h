#pragma once

#include "support/Json.h"

#include <stdexcept>
#include <string>
#include <vector>

/// A request that no correct app would send. It is refused with `resultCode` and recorded.
struct Violation : std::runtime_error {
    explicit Violation(const std::string &what, std::string resultCode = "s102")
        : std::runtime_error(what), resultCode(std::move(resultCode))
    {
    }

    std::string resultCode;
};

/// Strict access to one value of a request: a missing member or a wrong type throws a Violation that names it.
class Fields {
public:
    Fields(const Json &value, std::string path) : m_value(&value), m_path(std::move(path)) {}

    const Json &json() const { return *m_value; }
    bool has(const std::string &key) const { return m_value->contains(key); }

    Fields operator[](const std::string &key) const;
    std::vector<Fields> list() const;
    std::string text() const;
    bool flag() const;
    double number() const;
    int integer() const;

    /// A whole number, or its digits as a text.
    int id() const;

    /// The digits of a "+" followed by digits.
    std::string phone() const;

    /// A wire time; an empty text only where `mayBeEmpty`.
    std::string time(bool mayBeEmpty = false) const;

    void expectTexts(std::initializer_list<const char *> keys) const;

    /// Throws "<path> must <what>" unless the condition holds.
    void expect(bool condition, const std::string &what) const;

private:
    const Json *m_value;
    std::string m_path;
};
