import Zorvik.Checkout

// The number of the discount card.
OrderCourierTextRenderer {}
