#pragma once
// Opens web pages. Only fixed https addresses are opened, passed as one argument, no shell.
#include <string>
#include <vector>

#include <sys/types.h>

namespace fv {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the address is refused (not https, or holding blanks, control or non-ASCII
  // characters) or could not be handed over.
  virtual bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  static bool acceptable(const std::string& url);

 protected:
  std::vector<std::string> opened_;
};

// Hands the address to the desktop's opener (xdg-open) as its only argument, without a shell.
class DesktopLinkOpener : public LinkOpener {
 public:
  explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopLinkOpener() override;
  bool open(const std::string& url) override;

 private:
  void reap();
  std::string program_;
  // Openers still running: some stay until the browser closes, so the game never waits on them.
  std::vector<pid_t> children_;
};

}  // namespace fv
