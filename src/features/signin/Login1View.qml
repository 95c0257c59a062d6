import Zorvik.SignIn
import Zorvik.Ui

LoginForm {
    id: root

    phoneMask: root.presenter.phoneMask
    buttonKey: "SCREEN_LOGIN_BUTTON_LOGIN"
}
