/*
 * Builds the requests that a Web service sends, and escapes text for URLs and form bodies.
 */
#include "engine/io/Web.h"

#include <cctype>

namespace zelkor {

WebRequest WebRequest::Get(std::string url)
{
    return {.url = std::move(url)};
}

WebRequest WebRequest::PostForm(std::string url, const WebFields& fields)
{
    std::string body;
    // Names and values are escaped first, so an "&" or "=" within them cannot be taken for a
    // separator: a = "1 2" and b = "&" give "a=1%202&b=%26".
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType)
{
    return {Method::Post, std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

bool IsHttpUrl(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    // Unsigned, because isalnum is undefined for negative values other than EOF, which bytes above
    // 127 could be as plain char.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view("-._~").find(char(byte)) != std::string_view::npos)
            escaped += char(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace zelkor
