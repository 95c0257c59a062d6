import Zorvik.Cart

// A recommended product, with the line that it already has in the cart, if any.
CartProductRenderer {}
