/*
 * Types, pastes and taps into the text controls and compares what they show with what their owner
 * stores. The owner's property is bound to text and written back from onEdited, so each accepted
 * key makes a full round trip. Changing that property from outside shows whether the binding has
 * outlived the typing.
 */
#include "support/ControlsFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using Inputs = ControlsFixture;

TEST_F(Inputs, TypingKeepsTheBindingAndTheCaretAndOnlyTheGuestEdits)
{
    show(R"(property string stored: "ad"
            StyledInput { id: input; text: root.stored; maximumLength: 4
                          onEdited: text => { root.log.push(text); root.stored = text } })");
    tap({150, 20});
    QTest::keyClick(&m_window, Qt::Key_Left);
    // With the caret between a and d, b and c go in one after the other. The text is then at its
    // limit of 4, so x is dropped and reports no edit.
    type("bcx");
    eval(R"(stored = "new")");
    EXPECT_EQ(eval("input.text").toString(), "new");
    EXPECT_EQ(logged(), "abd|abcd");
}

TEST_F(Inputs, APhoneIsMaskedWhileItsOwnerKeepsOnlyDigits)
{
    show(R"(property string digits: "7912"
            StyledInput { id: input; text: root.digits; phoneMask: "+7 (xxx) xxx-xx-xx"
                          onEdited: text => root.digits = text.replace(/\D/g, "") })");
    const auto shown = [&] { return eval("input.text").toString(); };
    EXPECT_EQ(shown(), "+7 (912");

    tap({190, 20});
    type("a3");
    EXPECT_EQ(shown(), "+7 (912) 3");
    QTest::keyClick(&m_window, Qt::Key_Backspace);
    EXPECT_EQ(shown(), "+7 (912");
    // Four digits are there and the mask holds eleven, so seven of these nine fit and the last two
    // are dropped.
    type("345678999");
    EXPECT_EQ(shown(), "+7 (912) 345-67-89");
    EXPECT_EQ(eval("digits").toString(), "79123456789");

    // The leading digit belongs to the number and not to the mask, so +7 turns into +8.
    eval(R"(digits = "81234")");
    EXPECT_EQ(shown(), "+8 (123) 4");
}

TEST_F(Inputs, ACodeTakesOnlyDigitsAndAPickerOnlyTaps)
{
    show(R"(StyledInput { id: code; digitsOnly: true; maximumLength: 6 }
            StyledInput { id: city; y: 100; text: "Tartu"; readOnly: true; onClicked: root.log.push("city") })");
    tap({100, 20});
    // The letter and the dash are dropped without using up the limit, and the 7 comes too late as
    // a seventh digit.
    type("1a2-34567");
    EXPECT_EQ(eval("code.text").toString(), "123456");

    tap({100, 120});
    EXPECT_EQ(logged(), "city");
    EXPECT_FALSE(eval("city.activeFocus").toBool());
}

TEST_F(Inputs, AnAreaTakesLinesAsPlainTextUpToItsLimit)
{
    show(R"(property string stored
            StyledTextArea { id: area; text: root.stored; maximumLength: 8; onEdited: text => root.stored = text })");
    tap({100, 100});
    type("a\rz");
    QTest::keyClick(&m_window, Qt::Key_Left);
    QGuiApplication::clipboard()->setText("<b>bold</b>");
    // Three characters are there and the limit is 8, so only the first five of the paste go in,
    // before the z. The tags stay as typed text.
    QTest::keySequence(&m_window, QKeySequence::Paste);
    type("x");
    EXPECT_EQ(eval("stored").toString(), "a\n<b>boz");

    eval(R"(stored = "")");
    EXPECT_EQ(eval("area.text").toString(), "");
}
