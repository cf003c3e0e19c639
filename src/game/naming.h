// What the server's answers to the naming of a new boutique ask of the intro's name page.
#pragma once

namespace game {

class NamingPage {
 public:
  virtual ~NamingPage() = default;
  // The name is taken: the message line says so and the page is ready for another name.
  virtual void nameTaken() = 0;
  // The request ended without an account: the page is ready again, with no message.
  virtual void namingEnded() = 0;
  // The server makes no more accounts from this address for a while: the message line says so.
  virtual void namingLater() = 0;
  // The account exists: the page moves on.
  virtual void accountMade() = 0;
};

}  // namespace game
