/*
 * Defines the product's web and mail addresses that the header declares.
 */
#include "shell/ProductLinks.h"

const char* const ProductWebAddress = "https://www.example.org/kvrtshell/";
const char* const ProductMailAddress = "kvrtshell@example.org";
