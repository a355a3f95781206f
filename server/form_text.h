#pragma once
// URL-encoded text, as queries and form bodies carry it: "a=1&b=x+y%26z". Pairs keep their
// order; "+" is a space; a "%" without two hexadecimal digits stays as it is.

#include <string>
#include <string_view>

#include "server/params.h"

namespace server {

std::string formDecode(std::string_view text);
Fields parseForm(std::string_view text);

}  // namespace server
