#pragma once
// The window that resolves NF-e for the EPEC list: the manager window (F_eDoc) or
// the native one, which registers itself here while it is open.

class QTextEdit;

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

class IResolvedorNFe {
public:
    virtual ~IResolvedorNFe() = default;
    // Resolves every note of `lista` from its current row to its end, after checking the
    // window's own selection (key 1 of the IN clause, read by selecaoNFe).
    virtual void resolverNFeFacade(db::Query* lista) = 0;
    // The window's selected-documents query (Q_NFeSelecionada).
    virtual db::Query* selecaoNFe() = 0;
    // The window's log (RichProgresso).
    virtual QTextEdit* progressoNFe() = 0;
};

void registrarResolvedorNFeNativo(IResolvedorNFe* janela);
IResolvedorNFe* resolvedorNFeNativo();
// The manager window now open (F_eDoc), or null.
IResolvedorNFe* resolvedorNFeGerenciador();

} // namespace talvo::edoc
