#pragma once
// The three TX2 conversions and the checks made on what they produce. Widget-free; the
// components (Components.h) call them with their settings.

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace talvo::fiscalkit {

struct ConvertOptions {
    int tpAmb = 2;              // 1 production, 2 homologation: the component's Ambiente
    QString removeAccents;      // letters written as their plain letter
    // CT-e and MDF-e: URL base of the QR code for the document's state, and the signature of
    // the access key (Base64 RSA-SHA1) for the contingency form. Called only when needed.
    std::function<std::string(const std::string& uf)> qrCodeBase;
    std::function<std::string(const std::string& key)> signKey;
};

struct NFeBatch {
    std::string xml;                  // enviNFe holding one NFe per document of the text
    std::vector<std::string> keys;    // access keys, in the text's order
    bool ignoreMode = false;          // "ignorarmodo=true": send to the normal authorizer
};

NFeBatch convertNFeBatch(const QString& tx2, const ConvertOptions& options);
std::string convertCTe(const QString& tx2, const ConvertOptions& options);
std::string convertMDFe(const QString& tx2, const ConvertOptions& options);

// Access keys: modulo 11 check digit over the 43 first digits.
int accessKeyDigit(const std::string& first43);

} // namespace talvo::fiscalkit
