#pragma once
// Pieces shared by the three converters.

#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/Layout.h"

#include <set>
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

// The frame of the CT-e and MDF-e texts: "incluir" + name and "salvar" + name lines, one main
// group (the document's own fields, "incluirCTe" ... "salvarCTe") and parts after it. Labels of
// controls carry no XML and go to onControl.
struct Frame {
    std::string main;                       // lower case: "cte", "envimdfe"
    std::string mainLabel;                  // for messages: "incluirCTe"
    std::set<std::string> controls;
    std::function<void(const Tx2Line&)> onControl;
};
// Returns the last line number read.
int readFramed(const std::vector<Tx2Line>& lines, Builder& b, const Frame& frame);

// The QR code of a CT-e or MDF-e: the base, the key and the environment, and in the offline
// contingency forms the signed key.
void addQrCode(Node& root, const Node& inf, const std::string& supl, const std::string& element,
               const std::string& keyParam, bool signKey, const ConvertOptions& options);

// Adds a leaf with a value, in schema order, to a group.
Node& addLeaf(Node& parent, const std::string& name, const std::string& text);

} // namespace talvo::fiscalkit::detail
