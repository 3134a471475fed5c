#pragma once
// The observation editor as the document windows open it: its setters and its modal run,
// and the maker its unit registers, so neither side includes the other's window.

#include "edoc/U_eDocTipos.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

class IEditorObservacao {
public:
    virtual ~IEditorObservacao() = default;
    virtual void setSituacao(const QString& situacao) = 0;
    virtual void setTipo(const QString& tipo) = 0;
    virtual void setDatabase(db::Query* consulta) = 0;
    virtual void setDataSource(db::Query* consulta) = 0;
    virtual void setEdoc(IImplementsEdoc* edoc) = 0;
    virtual int ShowModal() = 0;
};
// Set by the editor's unit; without it the button does nothing after its checks.
extern std::function<std::unique_ptr<IEditorObservacao>(QWidget* dono)> criarEditorObservacao;

} // namespace talvo::edoc
