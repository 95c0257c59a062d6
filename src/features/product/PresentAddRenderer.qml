import Zorvik.Choices
import Zorvik.Ui

// The points that a present costs, and the Add button.
ProductAddRenderer {
    currencyIcon: AppTheme.texture_loyaltyCurrency
}
