#ifndef VORANEXAMPLE_H
#define VORANEXAMPLE_H

// voran's fields filled in as the fourth worked example: for its test, the
// simulation benchmark and the README's pictures.

#include "formprobing.h"

#include <QStringList>

// The eight fields in check order.
inline QStringList voranFields()
{
    return textList({"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5",
                     "lineEdit_6", "lineEdit_7", "lineEdit_8"});
}

// The texts of the fourth worked example in them, whose eight values all
// differ.
inline QStringList voranExample()
{
    return textList({"2.5", "2", "3.2", "25", "40", "10", "50", "30"});
}

#endif // VORANEXAMPLE_H
