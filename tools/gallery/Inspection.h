#pragma once

#include <set>
#include <string>

namespace zelkor {

class TestHost;

/// What is wrong with the scene as it stands and with the way there: logged errors, missing resources, text ids and
/// glyphs, and texts that overflow their boxes.
std::set<std::string> FindFaults(TestHost& host);

} // namespace zelkor
