import Zorvik.SignIn
import Zorvik.Ui

LoginForm {
    id: root

    hint: Tr.texts.of("screen_login_hint_phone")
    phoneMask: root.presenter.phoneMask
    buttonKey: "SCREEN_LOGIN_BUTTON_LOGIN"
}
