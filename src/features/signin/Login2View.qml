import Zorvik.SignIn

LoginForm {
    id: root

    promptKey: "SCREEN_LOGIN_INPUT_PIN"
    maximumLength: 6
    buttonKey: "SCREEN_LOGIN_BUTTON_PIN"
}
