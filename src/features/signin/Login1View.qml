import Zorvik.SignIn

LoginForm {
    id: root

    phoneMask: root.presenter.phoneMask
    buttonKey: "SCREEN_LOGIN_BUTTON_LOGIN"
}
