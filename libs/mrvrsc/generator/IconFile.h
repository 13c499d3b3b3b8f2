#pragma once
#include <QByteArray>
#include <QImage>

#include <vector>

// A Windows icon file holding each image as a PNG entry, smallest first.
QByteArray IconFileBytes(const std::vector<QImage>& images);
