/*
 * Feeds parsed JSON of mixed shapes to the Json helpers and compares each result with a fallback
 * that the caller supplies.
 */
#include "core/Json.h"

#include "support/TestSupport.h"

TEST(Json, ReadsLooseValuesOrGivesTheFallback)
{
    const struct {
        const char *json;
        bool isTrue;
        const char *text;
        int integer;
        double number = -1;
    } cases[] = {
        {"null", false, "?", -1},      {"false", false, "?", -1},
        {"0", false, "?", -1},         {R"("")", false, "?", -1},
        {R"("0")", true, "0", 0},      {"200", true, "200", 200},
        {"-2.9", true, "-2.9", -2},    {R"("17")", true, "17", 17},
        {R"("nan")", true, "nan", -1}, {"1e12", true, "1000000000000", -1},
        {"[]", true, "?", -1},         {"{", false, "?", -1},
        {"1,2", false, "?", -1},       {"true", true, "true", 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonValue value = Json::parse(c.json);
        EXPECT_EQ(Json::isTrue(value), c.isTrue);
        EXPECT_EQ(Json::text(value, "?"), c.text);
        // A fraction is cut toward zero, so -2.9 gives -2, while 1e12 is too large for an int and
        // gives the fallback.
        EXPECT_EQ(Json::integer(value, -1), c.integer);
        if (value.isBool())
            EXPECT_EQ(Json::number(value, -1), c.number) << "a truth is a whole number, not a real";
    }
}

TEST(Json, ReadsARecordAsAListInNumericKeyOrder)
{
    // Keys sort as numbers, 1, 2, 5, 10, with "x" after them, so the values come out as 1, 2, 0
    // for the null, 3 and 4.
    EXPECT_EQ(Json::ids(Json::parse(R"({"10": 3, "2": "2", "x": 4, "1": 1, "5": null})")), QList<int>({1, 2, 0, 3, 4}));
}
