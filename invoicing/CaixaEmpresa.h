#pragma once
// The company box of the freight lists: the companies of a query (key and display
// text) in a plain combo box that keeps its choice while the query moves.

#include "platform/db/Query.h"

#include <QComboBox>

namespace talvo::invoicing {

class CaixaEmpresa : public QComboBox {
    Q_OBJECT
public:
    CaixaEmpresa(db::Query* lista, QString campoChave, QString campoTexto, QWidget* parent = nullptr);
    // Reads the list again, keeping the chosen key when it is still there.
    void reloadList();
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& key);

private:
    db::Query* lista_;
    QString chave_, texto_;
};

} // namespace talvo::invoicing
