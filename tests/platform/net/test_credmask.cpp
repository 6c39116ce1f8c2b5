#include "platform/net/credmask.h"

#include <gtest/gtest.h>

namespace test_credmask {

namespace {

struct TMaskCase {
    const char* Name;
    QString Text;
    QString Expected;
};

TEST(CredMask, MasksCredentialValuesAndKeepsTheRest)
{
    const TMaskCase cases[] = {
        {"bearer header", "GET / HTTP/1.1\r\nAuthorization: Bearer abc.def\r\nHost: x\r\n",
         "GET / HTTP/1.1\r\nAuthorization: Bearer ***\r\nHost: x\r\n"},
        {"basic proxy header", "Proxy-Authorization: Basic dXNlcjpwdw==", "Proxy-Authorization: Basic ***"},
        {"scheme-less header", "authorization: abc", "authorization: ***"},
        {"a service's own authorization header", "X-Authorization: k-4711\r\nX-Db-uid: 7", "X-Authorization: ***\r\nX-Db-uid: 7"},
        {"cookies", "Cookie: sid=1; a=2\r\nSet-Cookie: sid=9; Path=/\r\n", "Cookie: ***\r\nSet-Cookie: ***\r\n"},
        {"token header", "X-Auth-Token: t0k\r\nX-Other: v\r\n", "X-Auth-Token: ***\r\nX-Other: v\r\n"},
        {"form fields", "grant_type=client_credentials&client_id=493&client_secret=0123abcd",
         "grant_type=client_credentials&client_id=493&client_secret=***"},
        {"query", "POST /x?password=pw1&user=u HTTP/1.1", "POST /x?password=***&user=u HTTP/1.1"},
        {"json", "{\"access_token\":\"eyJ\\\"x\",\"token_type\":\"bearer\",\"expires_in\":3600}",
         "{\"access_token\":\"***\",\"token_type\":\"bearer\",\"expires_in\":3600}"},
        {"json spaced", "{ \"client_secret\" : \"s\" , \"name\": \"n\" }",
         "{ \"client_secret\" : \"***\" , \"name\": \"n\" }"},
        {"json cut off", "{\"refresh_token\":\"abcdef", "{\"refresh_token\":\"***"},
        {"multipart",
         "--b\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\nhunter2\r\n--b\r\n"
         "Content-Disposition: form-data; name=\"remarks\"\r\n\r\nkeep\r\n--b--",
         "--b\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\n***\r\n--b\r\n"
         "Content-Disposition: form-data; name=\"remarks\"\r\n\r\nkeep\r\n--b--"},
        {"xml", "<wsse:Password Type=\"t\">pw</wsse:Password><User>u</User>",
         "<wsse:Password Type=\"t\">***</wsse:Password><User>u</User>"},
        {"address user info", "https://user:pw@host/p", "https://***@host/p"},
        {"nothing secret", "GET /list?filter[owner_id]=5 HTTP/1.1\r\nHost: a\r\n\r\n{\"file_name\":\"árvíz.pdf\"}",
         "GET /list?filter[owner_id]=5 HTTP/1.1\r\nHost: a\r\n\r\n{\"file_name\":\"árvíz.pdf\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MaskCredentials(c.Text), c.Expected);
    }
}

TEST(CredMask, SafeUrlDropsUserInfoAndMasksParameters)
{
    EXPECT_EQ(SafeUrl(QStringLiteral("https://u:p@h.example:8443/a?access_token=x&b=1")),
              QStringLiteral("https://h.example:8443/a?access_token=***&b=1"));
    EXPECT_EQ(SafeUrl(QStringLiteral("https://h.example/a")), QStringLiteral("https://h.example/a"));
}

} // namespace

}  // namespace test_credmask
