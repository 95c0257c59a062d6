import Zorvik.Ui
import Zorvik.Cart

CartProductRenderer {
    minimumHeight: 116
    currencyIcon: AppTheme.texture_loyaltyCurrency
    priceFollowsStepper: false
}
