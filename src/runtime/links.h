#pragma once
// Opens web pages. Only fixed https addresses are opened, passed as one argument, no shell.
#include <string>
#include <vector>

namespace fv {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the address is refused (not https) or could not be handed over.
  virtual bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  static bool acceptable(const std::string& url);
  std::vector<std::string> opened_;
};

// Hands the address to the desktop's opener (xdg-open) without a shell.
class DesktopLinkOpener : public LinkOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace fv
