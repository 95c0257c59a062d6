import Zorvik.Checkout

// The promo code.
OrderCourierTextRenderer {}
