// The protocol's text rules: escaping, the answer envelope and the masking of secrets.

#include <gtest/gtest.h>

#include "core/server_messenger_text.h"
#include "core/server_response.h"

namespace {

using core::net::escapeValue;
using core::net::maskSecrets;
using core::net::ServerResponse;

// The two forms differ only in the space, which is "+" by default and "%20" when the second
// argument is true. Letters, digits and -_.~*() pass unchanged. Everything else is escaped byte by
// byte with lower-case hex digits, so the two UTF-8 bytes of "ö" become %c3%b6.
TEST(TextRules, Escaping) {
    struct Case {
        std::string value, url, form;
    };
    for (const Case& c : {
             Case{"a b&c", "a+b%26c", "a%20b%26c"},
             Case{"&;:<>=?/\\!#%+$,{}|^[]@'\"`",
                  "%26%3b%3a%3c%3e%3d%3f%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%27%22%60",
                  "%26%3b%3a%3c%3e%3d%3f%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%27%22%60"},
             Case{"AZaz09-_.~*()", "AZaz09-_.~*()", "AZaz09-_.~*()"},
             Case{"\x01\t\n\x1f\x7f", "%01%09%0a%1f%7f", "%01%09%0a%1f%7f"},
             Case{"Jörg 😀", "J%c3%b6rg+%f0%9f%98%80", "J%c3%b6rg%20%f0%9f%98%80"},
             Case{"", "", ""},
         }) {
        EXPECT_EQ(escapeValue(c.value), c.url) << c.value;
        EXPECT_EQ(escapeValue(c.value, true), c.form) << c.value;
    }
}

// An answer fails when "res" is false, an empty text, or the word false in any case with spaces
// around it. The number 0 and null do not count as false, and a missing "res" is a success. An
// "error" key decides against the answer even when it is empty or "res" is true.
TEST(TextRules, TheEnvelope) {
    struct Case {
        const char* body;
        bool ok;
        bool parsed;
    };
    for (const Case& c :
         {Case{R"({"res": false})", false, true}, Case{R"({"res": 0})", true, true},
          Case{R"({"res": "1"})", true, true}, Case{R"({"res": " FALSE "})", false, true},
          Case{R"({"res": ""})", false, true}, Case{R"({"res": null})", true, true},
          Case{R"({"error": ""})", false, true},
          Case{R"({"res": true, "error": "no_chips"})", false, true},
          Case{R"({"games": []})", true, true}, Case{"<html>502</html>", false, false},
          Case{"", false, false}}) {
        // Parsing gives a result object for unreadable text too, so a caller can test it without a
        // null check. Such a result is not ok, has no dictionary, and still keeps the raw text.
        auto r = ServerResponse::parse(c.body);
        EXPECT_EQ(r->ok, c.ok) << c.body;
        EXPECT_EQ(!r->dict.absent(), c.parsed) << c.body;
        EXPECT_EQ(r->responseStr, c.body);
    }
}

// A value is masked only when its whole key matches, so "emailed", "mytoken" and "tokens" stay
// readable, as does a value that merely equals a key name. Empty and null values are left alone,
// which keeps it visible that nothing was sent. An escaped quote does not end a JSON value: S\"1
// is hidden whole.
TEST(TextRules, SecretsAreMaskedInUrlsAndAnswers) {
    struct Case {
        const char* text;
        const char* masked;
    };
    for (const Case& c : {
             Case{"http://h/server.php?request=getSession&deviceToken=D1&os=x&sessionToken=S%2b1",
                  "http://h/server.php?request=getSession&deviceToken=***&os=x&sessionToken=***"},
             Case{"?request=sendFcmToken&token=abc", "?request=sendFcmToken&token=***"},
             Case{"&email=a%40b.c&emailed=1&sessionToken=", "&email=***&emailed=1&sessionToken="},
             Case{"&mytoken=1&tokens=2", "&mytoken=1&tokens=2"},
             Case{R"({"sessionToken": "S\"1", "deviceToken":42,"user_id": 7})",
                  R"({"sessionToken": "***", "deviceToken":***,"user_id": 7})"},
             Case{R"({"profile": {"email": "ann@example.com", "name": "token"}, "token": null})",
                  R"({"profile": {"email": "***", "name": "token"}, "token": null})"},
             Case{R"({"note": "sessionToken", "x": "y"})", R"({"note": "sessionToken", "x": "y"})"},
             Case{"sessionToken = plain words", "sessionToken = plain words"},
         }) {
        EXPECT_EQ(maskSecrets(c.text), c.masked) << c.text;
    }
}

}  // namespace
