/*
 * Checks that the theme's name constants, its tables and the QML views agree. The constants are
 * read through Qt's property reflection, so a new one is covered without a change here, and they
 * are compared with the table keys in both directions. A line scanner then walks the views in the
 * source tree and collects literals, colours and fonts that belong to the theme. The last test
 * feeds that scanner lines with known results, since a scanner that finds nothing would look like
 * success.
 */
#include "ui/theme/AppStyles.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Styles.h"
#include "ui/theme/Textures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>

#include <memory>
#include <set>

using testing::IsEmpty;

namespace {

/// Name to value of the text constants of a holder whose names begin with `prefix`.
QHash<QString, QString> constantsOf(const QObject &holder, const QString &prefix = {})
{
    QHash<QString, QString> constants;
    const QMetaObject *type = holder.metaObject();
    // Starts at 0 rather than at propertyOffset(), so inherited properties are included.
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (property.metaType() == QMetaType::fromType<QString>() && name.startsWith(prefix))
            constants.insert(name, property.read(&holder).toString());
    }
    // Every QObject inherits this text property, which is no constant of the theme.
    constants.remove(QStringLiteral("objectName"));
    return constants;
}

// One instance of each holder, because a property can only be read from an object.
struct Holders {
    AppTheme theme;
    ButtonStyles button;
    InputStyles input;
    LabelStyles label;
    ScreenStyles screen;
    QuadStyles quad;

    QHash<QString, QString> textures() const
    {
        // The two textures added below don't carry the prefix, so reflection with it would miss
        // them.
        QHash<QString, QString> all = constantsOf(theme, "texture_");
        all.insert("splashBitmap", AppTheme::splashBitmap);
        all.insert("tabBarSelectionBorder", AppTheme::tabBarSelectionBorder().texture);
        return all;
    }

    /// Every style name that a view may give a control or a label.
    std::set<QString> styleNames() const
    {
        std::set<QString> names;
        for (const QObject *holder : std::initializer_list<const QObject *>{&button, &input, &label, &screen, &quad})
            for (const QString &value : constantsOf(*holder))
                names.insert(value);
        // The theme object also holds textures, so only its style constants are taken; the other
        // holders are read whole.
        for (const QString &value : constantsOf(theme, "style_"))
            names.insert(value);
        return names;
    }
};

std::set<QString> keysOf(const auto &table)
{
    // A std::set drops the table's order and duplicates, so two sets of names can be compared with
    // ==.
    return {table.keyBegin(), table.keyEnd()};
}

/// The QML without its comments, line by line.
QStringList codeOf(const QString &path)
{
    QFile file(path);
    // A fatal assertion can't be used in a function that returns a value. An unreadable file is
    // recorded as a failure and then read as one empty line.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (QString &line : lines) {
        // The quote in force, null outside a string. It starts afresh on each line.
        QChar quote;
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (!quote.isNull()) {
                // Skips the escaped character, so that \" doesn't end the string.
                if (line[at] == '\\')
                    ++at;
                else if (line[at] == quote)
                    quote = {};
            } else if (line[at] == '"' || line[at] == '\'') {
                quote = line[at];
            } else if (line.mid(at, 2) == u"//") {
                line.truncate(at);
            }
        }
    }
    // Lines are shortened but not removed, so an index still leads to the line number in the file.
    return lines;
}

/// What one line of a view has of its own: a style or texture named by a literal, and, outside the controls that draw
/// the theme's tables, a colour or a font.
QStringList faultsOf(const QString &line, const std::set<QString> &names, bool isControl)
{
    // One group for each kind of quote. Only one of them captures, so joining both gives the text
    // whichever quote was used.
    static const QRegularExpression literal(R"re("([^"\\]*)"|'([^'\\]*)')re");
    // Finds a quoted hex colour, a call of a Qt colour function, or a colour property that starts
    // with a string. A reference such as color: AppColors.primary passes.
    static const QRegularExpression colour(
        R"re("#[0-9A-Fa-f]{3,8}"|'#[0-9A-Fa-f]{3,8}'|\bQt\.(rgba|rgb|hsla|hsva|lighter|darker|tint|color)\s*\(|[cC]olor\s*:\s*["'])re");
    // Matches both font: and a single field such as font.pixelSize:.
    static const QRegularExpression font(R"re(\bfont(\.\w+)?\s*:)re");
    // An object's name is for finding it, and no look.
    static const QRegularExpression objectName(R"re(^\s*objectName\s*:)re");

    QStringList faults;
    // A default-made iterator has no matches, so a line that sets an object's name skips the
    // search for literals but not the checks after it.
    for (auto match = line.contains(objectName) ? QRegularExpressionMatchIterator() : literal.globalMatch(line);
         match.hasNext();) {
        const auto found = match.next();
        const QString text = found.captured(1) + found.captured(2);
        // The whole literal has to be a known name; a longer text that merely contains one is no
        // fault.
        if (names.contains(text))
            faults << "names \"" + text + "\" by a literal";
    }
    // Counts once per line, however many colours it has, whereas names above count once per
    // literal. Controls are exempt from the colour and font checks, not from the one on names.
    if (!isControl && line.contains(colour))
        faults << "has a colour of its own";
    if (!isControl && line.contains(font))
        faults << "sets a font of its own";
    return faults;
}

} // namespace

TEST(ThemeNames, EveryConstantIsARowOfItsTableAndEveryRowHasOne)
{
    const Holders holders;
    const std::set<QString> formats = keysOf(AppStyles::shared().tf);

    for (const QObject *holder :
         std::initializer_list<const QObject *>{&holders.label, &holders.input, &holders.screen})
        for (const QString &name : constantsOf(*holder))
            EXPECT_TRUE(formats.contains(name)) << name.toStdString();
    // Comparing the two sets for equality covers both directions at once: a constant without a row
    // and a row without a constant.
    const QStringList quads = constantsOf(holders.quad).values();
    EXPECT_EQ(std::set<QString>(quads.begin(), quads.end()), keysOf(AppStyles::shared().quads));

    // Formats are matched against the names of all holders, since a row may belong to a button or
    // to a style constant of the theme.
    const std::set<QString> named = holders.styleNames();
    for (const QString &format : formats)
        EXPECT_TRUE(named.contains(format)) << "no constant for " << format.toStdString();

    // An empty size serves as the sign that a texture name is unknown.
    for (const auto &[field, texture] : holders.textures().asKeyValueRange())
        EXPECT_FALSE(Textures::size(texture).isEmpty()) << field.toStdString();
    EXPECT_FALSE(AppTheme::texture_cartAnimations().isEmpty());
}

TEST(ThemeNames, ValuesFollowTheNamingRules)
{
    const Holders holders;
    // A constant like style_regular must have the value "style-regular".
    for (const auto &[name, value] : constantsOf(holders.theme, "style_").asKeyValueRange())
        EXPECT_EQ(QString(name).replace('_', '-'), value);
    for (const QObject *holder :
         std::initializer_list<const QObject *>{&holders.button, &holders.input, &holders.screen})
        for (const auto &[name, value] : constantsOf(*holder).asKeyValueRange())
            EXPECT_EQ(name, value);

    // Texture names follow no single rule, as texture_default with "default-image" shows, so a
    // sample is compared pair by pair.
    const QHash<QString, QString> textures = holders.textures();
    const std::pair<const char *, const char *> fields[] = {
        {"texture_aboutFb", "about-fb"},
        {"texture_shadowZ1Top", "shadow-z1-top"},
        {"texture_toast_bg", "toast-bg"},
        {"texture_product_indicator_selected", "product-indicator-selected"},
        {"texture_default", "default-image"},
        {"texture_stepper_product_add_up", "product-stepper-add-up"},
        {"texture_mapMarker", "screen-delivery-point-map-mark"},
    };
    for (const auto &[field, texture] : fields)
        EXPECT_EQ(textures.value(field), texture) << field;
    EXPECT_FALSE(textures.contains("texture_tabBorder"));
}

TEST(ThemeNames, NoViewHasAColourFontOrStyleNameOfItsOwn)
{
    // The holders live only inside the lambda; the collected names are copies and outlast them.
    const std::set<QString> names = [] {
        const Holders holders;
        std::set<QString> all = holders.styleNames();
        for (const QString &texture : holders.textures())
            all.insert(texture);
        return all;
    }();

    QStringList faults;
    int views = 0;
    for (QDirIterator file(ZORVIK_SOURCE_DIR, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        // The extra 1 drops the slash after the root: /src/ui/controls/A.qml becomes
        // ui/controls/A.qml. The root must therefore come without a slash at its end.
        const QString relative = path.mid(QStringLiteral(ZORVIK_SOURCE_DIR).size() + 1);
        const bool isControl = relative.startsWith("ui/controls/");
        const QStringList lines = codeOf(path);
        for (qsizetype at = 0; at < lines.size(); ++at) {
            // Faults are gathered with file and line, counted from 1, so one run reports all of
            // them.
            for (const QString &fault : faultsOf(lines[at], names, isControl))
                faults << relative + ":" + QString::number(at + 1) + " " + fault;
        }
        ++views;
    }
    // With a wrong root the walk would find no file, and the empty list of faults would pass for
    // success.
    EXPECT_GT(views, 100);
    EXPECT_THAT(faults, IsEmpty());
}

TEST(ThemeNames, TheCheckFindsWhatItLooksFor)
{
    const std::set<QString> names{"style-regular", "toast-bg"};
    // Each line with its expected number of faults. The second has two literals but counts once,
    // because the empty one is no style name.
    const std::pair<QString, int> lines[] = {
        {R"(styleName: "style-regular")", 1},
        {R"(name: cond ? 'toast-bg' : "")", 1},
        {R"(color: "#33454545")", 1},
        {R"(color: "black")", 1},
        {R"(border.color: Qt.rgba(0, 0, 0, 1))", 1},
        {R"(font.pixelSize: 14)", 1},
        {R"(text: "style-regularly")", 0},
        {R"(objectName: "toast-bg")", 0},
        {R"(styleName: LabelStyles.style_regular)", 0},
        {R"(color: AppColors.primary)", 0},
    };
    for (const auto &[line, count] : lines)
        EXPECT_EQ(faultsOf(line, names, false).size(), count) << line.toStdString();
    // The same kind of line that counts as a fault in a view is allowed in a control.
    EXPECT_THAT(faultsOf(R"(font.pixelSize: root.format.size)", names, true), IsEmpty());
}
