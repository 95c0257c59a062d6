import Zorvik.Choices

// The price of the product with the chosen modifiers, and the Add button.
ProductAddRenderer {}
