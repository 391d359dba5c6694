/*
 * Decides whether the server's list is newer by splitting the server line and the local label at
 * their first full stop and reading each half with an atoi-like parser, then comparing major
 * before minor. IsNewerVersion wraps that verdict and reports a malformed server line through the
 * message sink. FirstLine cuts text at its first line end.
 */
#include "update/VersionCheck.h"

#include <climits>

#include "ui/MessageSink.h"
#include "update/UpdateTexts.h"

namespace quirlbax::update {

namespace {

struct Version {
    int major = 0;
    int minor = 0;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

int LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Saturates instead of overflowing: a version this large is nonsense anyway.
        if (value < INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    // Digits stop being added once value reaches INT_MAX, but the last one can overshoot to about
    // ten times INT_MAX, which long long holds; this clamp brings "99999999999" back to INT_MAX.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

std::string FirstLine(std::string_view text)
{
    // With no line end, find gives npos, and substr then keeps the whole text.
    const std::size_t end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

VersionVerdict CompareVersions(std::string_view serverLine, std::string_view localLabel)
{
    if (serverLine.empty())
        return VersionVerdict::NotNewer;
    const std::size_t dot = serverLine.find('.');
    // A full stop at the start or at the end leaves one side empty, so ".5" and "2." are malformed
    // while "2.13" passes.
    if (dot == std::string_view::npos || dot == 0 || dot >= serverLine.size() - 1)
        return VersionVerdict::Malformed;
    const Version server{LeadingNumber(serverLine.substr(0, dot)), LeadingNumber(serverLine.substr(dot + 1))};

    const std::size_t localDot = localLabel.find('.');
    if (localDot == std::string_view::npos)
        return VersionVerdict::Newer;
    const Version local{LeadingNumber(localLabel.substr(0, localDot)), LeadingNumber(localLabel.substr(localDot + 1))};

    const bool newer = local.major < server.major || (local.major == server.major && local.minor < server.minor);
    return newer ? VersionVerdict::Newer : VersionVerdict::NotNewer;
}

bool IsNewerVersion(std::string_view serverLine, std::string_view localLabel, MessageSink& messages)
{
    const VersionVerdict verdict = CompareVersions(serverLine, localLabel);
    if (verdict == VersionVerdict::Malformed)
        messages.ShowMessage(kVersionMalformed, MessageKind::Error);
    return verdict == VersionVerdict::Newer;
}

}  // namespace quirlbax::update
