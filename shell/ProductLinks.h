#pragma once
// Where the product's users find it: its web site and its mail address.
extern const char* const ProductWebAddress;
extern const char* const ProductMailAddress;
