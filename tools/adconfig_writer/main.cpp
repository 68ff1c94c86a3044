// Writes the local ad configuration file: enciphers a plain XML document with
// a fresh random salt and IV.
//
//   adconfig_writer PLAIN.xml OUT.xml [--password-file FILE]
//
// The password is the game's default unless a password file is given (its
// first line is used). The password is never printed.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ads/AdIDs.h"
#include "ads/AdConfigDocument.h"
#include "ads/StringCipher.h"
#include "engine/core/World.h"

namespace {

bool readAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

int usage() {
  std::cerr << "usage: adconfig_writer PLAIN.xml OUT.xml [--password-file FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return usage();
  std::string password = ZibAdSdk::AdIDs::Cipher_Passwords.get();
  if (argc == 5) {
    if (std::string(argv[3]) != "--password-file") return usage();
    std::string text;
    if (!readAll(argv[4], text)) {
      std::cerr << "cannot read the password file\n";
      return 1;
    }
    password = text.substr(0, text.find_first_of("\r\n"));
    if (password.empty()) {
      std::cerr << "the password file is empty\n";
      return 1;
    }
  }
  std::string plain;
  if (!readAll(argv[1], plain)) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  {
    // The document must pass the start-up reader the game runs on it.
    eng::World world;
    const ZibAdSdk::AdConfigRead read = ZibAdSdk::ReadStartupDocument(plain);
    if (!read.complete()) {
      std::cerr << argv[1] << ": not a start-up configuration: " << read.detail << "\n";
      return 1;
    }
  }
  const std::string cipher = EncryptStringSample::StringCipher::Encrypt(plain, password);
  if (EncryptStringSample::StringCipher::Decrypt(cipher, password) != plain) {
    std::cerr << "self-check failed\n";
    return 1;
  }
  const std::string tmp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << cipher << "\n";
    if (!out.flush()) {
      std::cerr << "cannot write " << tmp << "\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[2]) != 0) {
    std::cerr << "cannot rename " << tmp << "\n";
    return 1;
  }
  return 0;
}
