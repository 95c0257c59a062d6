import Zorvik.Choices

// The modifiers sheet names its product as the variant sheet does, but always in full.
MultipleTitleRenderer {}
