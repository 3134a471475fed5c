/*
 * Fills a combo box from a query and finds the chosen company by its key, compared as a whole
 * number.
 */
#include "invoicing/CaixaEmpresa.h"

namespace talvo::invoicing {

CaixaEmpresa::CaixaEmpresa(db::Query* lista, QString campoChave, QString campoTexto, QWidget* parent)
    : QComboBox(parent), lista_(lista), chave_(std::move(campoChave)), texto_(std::move(campoTexto))
{
}

void CaixaEmpresa::reloadList()
{
    const QVariant atual = KeyValue();
    clear();
    if (!lista_->Active())
        return;
    // The loop moves the query's cursor, so the bookmark puts it back on the row where its other
    // users left it.
    const db::Bookmark marca = lista_->GetBookmark();
    for (lista_->First(); !lista_->Eof(); lista_->Next())
        addItem(lista_->FieldByName(texto_)->AsString(), lista_->FieldByName(chave_)->Value());
    if (!marca.isNull())
        lista_->GotoBookmark(marca);
    SetKeyValue(atual);
}

QVariant CaixaEmpresa::KeyValue() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void CaixaEmpresa::SetKeyValue(const QVariant& key)
{
    // With keys 10, 20 and 30, key 20 selects index 1; a null or absent key clears the choice with
    // -1.
    int achado = -1;
    for (int i = 0; i < count() && !key.isNull(); ++i)
        if (itemData(i).toLongLong() == key.toLongLong())
            achado = i;
    setCurrentIndex(achado);
}

} // namespace talvo::invoicing
