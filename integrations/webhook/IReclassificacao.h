#pragma once
// What the electronic-document windows need of the reclassification webhook when they undo
// a load's invoicing. They hold it by this interface, so their own tests can stand in for it.

#include <QString>

namespace talvo::integrations {

class IReclassificacao {
public:
    virtual ~IReclassificacao() = default;

    // "OK" when delivered or when there is nothing to deliver; otherwise the text to show.
    virtual QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                         const QString& ATipoReclassificacao, const QString& AJsonRetorno) = 0;
};

} // namespace talvo::integrations
