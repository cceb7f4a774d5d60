#pragma once
// A fresh temporary program folder per test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ivtest {

class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/ironvale-test-XXXXXX";
    path_ = ::mkdtemp(tmpl);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // The folder with a trailing "/".
  std::string folder() const { return path_ + "/"; }
  std::string file(const std::string& name) const { return folder() + name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The file's lines without their line ends and the blanks that pad values.
  std::vector<std::string> lines(const std::string& name) const {
    std::istringstream text(read(name));
    std::vector<std::string> out;
    for (std::string line; std::getline(text, line);) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      out.push_back(line);
    }
    return out;
  }

 private:
  std::string path_;
};

}  // namespace ivtest
