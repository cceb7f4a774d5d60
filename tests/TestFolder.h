#pragma once
// A fresh temporary program folder per test.
#include <filesystem>
#include <fstream>
#include <string>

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

 private:
  std::string path_;
};

}  // namespace ivtest
