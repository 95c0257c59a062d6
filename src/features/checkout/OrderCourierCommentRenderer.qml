import Zorvik.Checkout

// The comment to the order.
OrderCourierTextRenderer {}
