import Zorvik.Choices

// The points that a present costs, and the Add button.
ProductAddRenderer {
    currencyIcon: "bonus-currency"
}
