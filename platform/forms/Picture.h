#pragma once

// A picture for a picture box or an image control: shared, never changed
// once loaded. An empty picture means "no picture".

#include <memory>
#include <string>

namespace tesk::forms {

class Picture {
public:
    Picture() = default;

    bool Empty() const { return !data_; }
    int Width() const;
    int Height() const;

    struct Data;
    const Data* data() const { return data_.get(); }
    explicit Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

private:
    std::shared_ptr<const Data> data_;
};

// Bitmap resource `id`; empty when there is none.
Picture LoadResPicture(int id);

// A picture file (PNG, BMP, ...) or a compiled-in resource path (":/...");
// "\" is taken as "/". Empty for "" or a file that cannot be read.
Picture LoadPicture(const std::string& path);

} // namespace tesk::forms
