#ifndef GRAPH_H
#define GRAPH_H

#include <QDialog>

class QStandardItemModel;

namespace Ui {
class graph;
}

// The result dialog: the predicted values of months 1 to 6 as one red line.
class graph : public QDialog
{
    Q_OBJECT

public:
    explicit graph(QWidget *parent = nullptr);
    virtual ~graph();

public slots:
    void prepareview(double month[6]);

private:
    void buildModel();
    void configureChart();

    Ui::graph *ui;
    QStandardItemModel *model;
};

#endif // GRAPH_H
