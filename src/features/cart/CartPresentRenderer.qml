import Zorvik.Cart

CartProductRenderer {
    minimumHeight: 116
    currencyIcon: "bonus-currency"
}
