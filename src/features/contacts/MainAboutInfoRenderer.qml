import Zorvik.Loyalty

// The information block of the loyalty tab, closer to the edges.
MainLoyaltyInfoRenderer {
    sideInset: 8
    bottomInset: 12
}
