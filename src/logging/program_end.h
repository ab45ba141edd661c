#pragma once

// The first failure that ends the program claims the end and logs it; a later one, on another
// thread or from inside that logging, must not log over it.

// True for the first caller in the process.
bool claimProgramEnd();

// True when the calling thread holds the claim.
bool programEndClaimedHere();
