#pragma once

/// Signs the guest out on this device: only the login stays, and nothing of the account is left for the next guest
/// to see. The saved cards stay in memory, which nothing shows. The server is not told, and the cart loses its
/// presents without announcing it.
void signOutLocally();
