#pragma once
// Pieces shared by the three converters.

#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/Layout.h"

#include <string>

namespace talvo::fiscalkit::detail {

std::function<std::string(std::string)> accentCleaner(const QString& letters);

// The fields the 44-digit key is made of, as paths below the document's inf element, with
// the label each came from for messages.
struct KeyPaths {
    std::string prefix;       // "NFe", "CTe", "MDFe"
    std::string idLabel;      // lower-case label of the Id attribute
    std::string cUF, dhEmi, cnpj, cpf, mod, serie, number, tpEmis, code, cDV;
};

// Refuses an Id whose key disagrees with the fields, and a tpAmb other than the component's.
void checkKeyAndEnvironment(const Builder& b, const Node& inf, const KeyPaths& paths,
                            const std::string& tpAmbPath, int tpAmb);

// Checks the version attribute; the message names the label and line.
void checkVersion(const Builder& b, const Node& inf, const std::string& versionLabel,
                  const std::string& expected, const char* kind);

// Adds a leaf with a value, in schema order, to a group.
Node& addLeaf(Node& parent, const std::string& name, const std::string& text);

} // namespace talvo::fiscalkit::detail
