#pragma once

#include <filesystem>
#include <string>

namespace backend {

/// Makes a fresh key and a self-signed certificate, valid for a day, and writes them as PEM files.
/// `subjectAltName` is written as OpenSSL takes it: "IP:127.0.0.1", "DNS:example.test".
void WriteTestCertificate(const std::string& subjectAltName, const std::filesystem::path& certificateFile,
                          const std::filesystem::path& keyFile);

}  // namespace backend
