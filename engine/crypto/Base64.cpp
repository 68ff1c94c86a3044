#include "engine/crypto/Base64.h"

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace eng::crypto {
namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Checks the text ourselves: OpenSSL's decoder stops quietly at garbage and
// hands back whatever it decoded so far. Returns the decoded size, or nullopt.
std::optional<size_t> ValidatedSize(std::string_view text) {
  size_t symbols = 0;
  size_t padding = 0;
  for (char c : text) {
    if (IsLineBreak(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (!IsAlphabet(c) || padding > 0) {
      return std::nullopt;  // foreign character, or data after padding
    }
    ++symbols;
  }
  if (symbols % 4 != 0 || padding > 2) return std::nullopt;
  return symbols / 4 * 3 - padding;
}

struct BioFree {
  void operator()(BIO* bio) const { BIO_free_all(bio); }
};

}  // namespace

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  const std::optional<size_t> size = ValidatedSize(text);
  if (!size) return std::nullopt;
  if (*size == 0) return std::vector<uint8_t>{};

  // The decoder's own line mode loses data on lines over about a kilobyte,
  // so line breaks are dropped here and it reads one unbroken line.
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (!IsLineBreak(c)) symbols += c;
  if (symbols.size() > INT_MAX) return std::nullopt;

  BIO* source = BIO_new_mem_buf(symbols.data(), static_cast<int>(symbols.size()));
  BIO* decoder = BIO_new(BIO_f_base64());
  if (!source || !decoder) {
    BIO_free(source);
    BIO_free(decoder);
    return std::nullopt;
  }
  std::unique_ptr<BIO, BioFree> chain(BIO_push(decoder, source));
  BIO_set_flags(chain.get(), BIO_FLAGS_BASE64_NO_NL);

  std::vector<uint8_t> out(*size + 3);
  size_t got = 0;
  while (got < out.size()) {
    const int n = BIO_read(chain.get(), out.data() + got, static_cast<int>(out.size() - got));
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Still checked: the decoder reports trouble only by returning less.
  if (got != *size) return std::nullopt;
  out.resize(got);
  return out;
}

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace eng::crypto
