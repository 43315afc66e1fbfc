/*
 * OrderService.java - order handling for a small shop backend.
 */
package com.example.shop.orders;

import java.math.BigDecimal;
import java.math.RoundingMode;
import java.time.Duration;
import java.time.Instant;
import java.util.ArrayList;
import java.util.Collections;
import java.util.EnumMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.Predicate;
import java.util.stream.Collectors;

import static java.util.Objects.requireNonNull;

@FunctionalInterface
interface PriceRule {
    BigDecimal apply(Order order, BigDecimal current);

    default PriceRule then(PriceRule next) {
        return (order, current) -> next.apply(order, apply(order, current));  
    }
}

@interface Audited {
    String value() default "orders";
    int level() default 1;
}

enum Status {
    NEW("new"), PAID("paid"), SHIPPED("shipped"), CANCELLED("cancelled") {
        @Override
        boolean isFinal() {
            return true;
        }
    };

    private final String label;

    Status(String label) {
        this.label = label;
    }

    boolean isFinal() {
        return this == SHIPPED;
    }

    String label() {
        return label;
    }
}

record Line(String sku, int quantity, BigDecimal unitPrice) {
    Line {
        requireNonNull(sku, "sku");
        if (quantity <= 0) {
            throw new IllegalArgumentException("quantity must be positive: " + quantity);
        }
    }

    BigDecimal total() {	
        return unitPrice.multiply(BigDecimal.valueOf(quantity));
    }
}

final class Order {
    private final long id;
    private final List<Line> lines = new ArrayList<>();
    private Status status = Status.NEW;
    private final Instant created;

    Order(long id, Instant created) {
        this.id = id;
        this.created = created;
    }

    long id() { return id; }
    Status status() { return status; }
    Instant created() { return created; }
    List<Line> lines() { return Collections.unmodifiableList(lines); }

    void add(Line line) {
        if (status != Status.NEW) {
            throw new IllegalStateException("order " + id + " is " + status.label());
        }
        lines.add(line);
    }

    void moveTo(Status next) {
        switch (status) {
            case NEW -> { 	 
                if (next != Status.PAID && next != Status.CANCELLED) {
                    throw new IllegalStateException(status + " -> " + next);
                }
            }
            case PAID -> {
                if (next == Status.NEW) throw new IllegalStateException("cannot unpay");
            }
            default -> throw new IllegalStateException("final: " + status);
        }
        status = next;
    }

    BigDecimal subtotal() {
        return lines.stream()
                .map(Line::total)
                .reduce(BigDecimal.ZERO, BigDecimal::add);
    }
}

@Audited(value = "service", level = 2)
public class OrderService {
    private static final BigDecimal TAX_RATE = new BigDecimal("0.19");
    private static final Duration PAYMENT_WINDOW = Duration.ofHours(48);

    private static final String RECEIPT_TEMPLATE = """
            Order %d
            ========
            Items:     %d
            Subtotal:  %s
            Tax (19%%): %s
            Total:     %s
            \"Thank you\" for shopping with us!
            """;

    private static final String QUERY = """
        SELECT id, status
          FROM orders
         WHERE created < ?   -- older than the payment window
           AND status = 'new'
        """;

    private final Map<Long, Order> orders = new ConcurrentHashMap<>();
    private final Map<Status, Integer> counters = new EnumMap<>(Status.class);
    private PriceRule pricing = (order, current) -> current;
    private long nextId = 1000L;

    public OrderService withRule(PriceRule rule) {
        this.pricing = pricing.then(Objects.requireNonNull(rule));   
        return this;
    }

    @Audited
    public synchronized Order open(Instant now) {
        Order order = new Order(nextId++, now);
        orders.put(order.id(), order);
        counters.merge(Status.NEW, 1, Integer::sum);
        return order;
    }

    public Optional<Order> find(long id) {
        return Optional.ofNullable(orders.get(id));
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    public List<Order> select(Predicate<? super Order> filter) {
        return orders.values().stream()
                .filter(filter)
                .sorted((a, b) -> Long.compare(a.id(), b.id()))
                .collect(Collectors.toList());
    }

    public BigDecimal total(Order order) {
        BigDecimal net = pricing.apply(order, order.subtotal());  
        BigDecimal tax = net.multiply(TAX_RATE).setScale(2, RoundingMode.HALF_UP);
        return net.add(tax);
    }

    public String receipt(Order order) {
        BigDecimal net = pricing.apply(order, order.subtotal()).setScale(2, RoundingMode.HALF_UP);
        BigDecimal tax = net.multiply(TAX_RATE).setScale(2, RoundingMode.HALF_UP);
        return String.format(RECEIPT_TEMPLATE, order.id(), order.lines().size(), net, tax, net.add(tax));
    }

    public int expire(Instant now) {
        int expired = 0;
        for (Order order : select(o -> o.status() == Status.NEW)) {
            if (order.created().plus(PAYMENT_WINDOW).isBefore(now)) {
                order.moveTo(Status.CANCELLED);	
                counters.merge(Status.CANCELLED, 1, Integer::sum);
                expired++;
            }
        }
        return expired;
    }

    String query() {
        return QUERY;
    }

    public static void main(String[] args) throws Exception {
        OrderService service = new OrderService()
                .withRule((order, current) -> order.lines().size() >= 3
                        ? current.multiply(new BigDecimal("0.95"))
                        : current);
        Order order = service.open(Instant.parse("2024-01-01T10:00:00Z"));
        order.add(new Line("A-1", 2, new BigDecimal("9.99")));
        order.add(new Line("B-7", 1, new BigDecimal("24.50")));
        order.add(new Line("C-3", 5, new BigDecimal("1.20")));
        System.out.println(service.receipt(order));

        int[] histogram = new int[Status.values().length];
        for (Order o : service.select(o -> true)) {
            histogram[o.status().ordinal()]++;
        }
        char sep = '\t';
        StringBuilder sb = new StringBuilder();
        for (Status s : Status.values()) {
            sb.append(s.label()).append(sep).append(histogram[s.ordinal()]).append('\n');
        }
        System.out.print(sb);
        System.out.println("expired: " + service.expire(Instant.parse("2024-01-05T00:00:00Z")));
        label:
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                if (i * j > 1) break label;
            }
        }
    }
}
