import Zorvik.SignIn
import Zorvik.Ui

LoginForm {
    id: root

    hint: Tr.texts.of("screen_login_hint_code") + "\n" + root.presenter.phone
    promptKey: "SCREEN_LOGIN_INPUT_PIN"
    maximumLength: 6
    buttonKey: "SCREEN_LOGIN_BUTTON_PIN"
}
