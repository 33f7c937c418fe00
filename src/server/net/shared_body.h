#pragma once

#include <memory>
#include <string>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

namespace dravelin::server {

/// An answer's body that other answers may hold too, as a hosted file's bytes are: a connection
/// that reads slowly keeps a reference, never a copy of its own.
struct SharedBody {
    using value_type = std::shared_ptr<const std::string>;

    static std::uint64_t size(const value_type& body) { return body ? body->size() : 0; }

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& body)
            : body_(body) {}

        void init(boost::beast::error_code& error) { error = {}; }

        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error) {
            error = {};
            if (!body_) return std::make_pair(const_buffers_type(), false);
            return std::make_pair(const_buffers_type(body_->data(), body_->size()), false);
        }

    private:
        const value_type& body_;
    };
};

}  // namespace dravelin::server
